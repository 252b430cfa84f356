// Everything the table engine offers: the table object and whole-file helpers.
#pragma once

#include "component/engine/engine_error.h"
#include "component/engine/table.h"
#include "component/engine/table_file.h"
