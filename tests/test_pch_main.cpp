// The program that owns the tests' precompiled header; it holds no tests itself.
#include <gtest/gtest.h>
