/*
 * Emits the template code for the tables listed in CLIENT_MASTER_RECORDS_6.
 */
#include "masterdata/tables/DTOContainers.h"

CLIENT_MASTER_RECORDS_6(CLIENT_INSTANTIATE_TABLE)
