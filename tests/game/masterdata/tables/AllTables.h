#pragma once

#include "masterdata/tables/DTOContainers.h"

template <class... Types>
struct TableList {};

// Every table over a binary master record type, in the order of the record list.
#define CLIENT_BINARY_TABLE_Binary(TABLE) , DTO::TABLE
#define CLIENT_BINARY_TABLE_Csv(TABLE)
#define CLIENT_BINARY_TABLE(FORM, RECORD, TABLE, KEY) CLIENT_BINARY_TABLE_##FORM(TABLE)

template <class List>
struct WithoutFirst;
template <class First, class... Rest>
struct WithoutFirst<TableList<First, Rest...>> {
    using type = TableList<Rest...>;
};

using AllBinaryTables = WithoutFirst<TableList<void CLIENT_MASTER_RECORDS(CLIENT_BINARY_TABLE)>>::type;

#undef CLIENT_BINARY_TABLE
#undef CLIENT_BINARY_TABLE_Csv
#undef CLIENT_BINARY_TABLE_Binary
