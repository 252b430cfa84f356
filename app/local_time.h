// The local date and time that names a run folder and a restore.
#pragma once

#include "data/backup/run_folder.h"

namespace app {

backup::DateTime CurrentLocalTime();

}  // namespace app
