/*
 * Emits the template code for the tables listed in CLIENT_MASTER_RECORDS_1.
 */
#include "masterdata/tables/DTOContainers.h"

CLIENT_MASTER_RECORDS_1(CLIENT_INSTANTIATE_TABLE)
