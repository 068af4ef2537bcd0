/* The public header compiles alone as C. */
#include "zu_vantor_qd.h"
