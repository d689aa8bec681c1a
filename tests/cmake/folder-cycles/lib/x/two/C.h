/*
 * Includes nothing itself, so the chain of includes ends here.
 */
#pragma once
inline int C() {
    return 0;
}
