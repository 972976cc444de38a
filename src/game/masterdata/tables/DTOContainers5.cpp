/*
 * Emits the template code for the tables listed in CLIENT_MASTER_RECORDS_5.
 */
#include "masterdata/tables/DTOContainers.h"

CLIENT_MASTER_RECORDS_5(CLIENT_INSTANTIATE_TABLE)
