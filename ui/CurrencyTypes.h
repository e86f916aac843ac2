#pragma once

// One enum for the tables and the interface.
#include "content/CurrencyTypes.h"
