#include "jpegbuilder.h"
