#pragma once
// The program's print port: the print layer's documents and the desktop viewer.

#include "screens/common/print_port.h"

namespace app {

screens::PrintPort MakePrintPort();

}  // namespace app
