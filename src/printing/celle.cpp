#include "printing/celle.h"
