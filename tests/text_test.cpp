#include <gtest/gtest.h>
#include "lookup/text.h"
TEST(Text, Placeholder) { EXPECT_EQ(quillora::UCase(u"a"), u"A"); }
