/*
 * Checks who owns the objects in an ArrayP, and that its pointer table stays reachable. Objects
 * that log their own destruction show when and in what order an owning array deletes; a borrowing
 * array holds pointers to local variables, which it must not delete.
 */
#include "foundation/array_p.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/error_capture.h"

using namespace pw::foundation;

namespace {

// The log is not owned and has to outlive each object, since the destructor writes to it.
struct Tracked {
    explicit Tracked(int n, std::vector<int>* log) : id(n), deaths(log) {}
    ~Tracked() { deaths->push_back(id); }
    int id;
    std::vector<int>* deaths;
};

TEST(ArrayP, OwningArrayDeletesItsObjectsLastFirst) {
    std::vector<int> deaths;
    {
        ArrayP<Tracked> objects;
        for (int i = 1; i <= 3; ++i)
            objects.AddObject(new Tracked(i, &deaths));
        objects.Clear();
        EXPECT_EQ(deaths, (std::vector<int>{3, 2, 1}));
        EXPECT_EQ(objects.Length(), 0);
        // Added after Clear, object 4 shows that the array is still usable and that its destructor
        // deletes what is left.
        objects.AddObject(new Tracked(4, &deaths));
    }
    EXPECT_EQ(deaths, (std::vector<int>{3, 2, 1, 4}));
}

TEST(ArrayP, TextsAreOwnedCopies) {
    char text[] = "first";
    ArrayP<VString> texts;
    EXPECT_EQ(texts.AddText(text), 0);
    EXPECT_EQ(texts.AddText("second"), 1);
    // Changing the source afterwards tells a copy from a kept pointer.
    text[0] = 'F';
    EXPECT_STREQ(*texts[0], "first");
    EXPECT_STREQ(*texts.Get(1), "second");
    EXPECT_EQ(texts.Get(2), nullptr);
}

TEST(ArrayP, RemovePointerDropsTheSlotOrReportsAStranger) {
    ErrorCapture boxes;
    int a = 1;
    int b = 2;
    int stranger = 3;
    // The last argument is 0 instead of kOwnsObjects, as a and b live on the stack.
    ArrayP<int> borrowed(0, 4, 0);
    borrowed.AddObject(&a);
    borrowed.AddObject(&b);
    borrowed.RemovePointer(&a);
    EXPECT_EQ(borrowed.Length(), 1);
    EXPECT_EQ(borrowed[0], &b);
    EXPECT_EQ(boxes.Count(), 0);
    borrowed.RemovePointer(&stranger);
    EXPECT_EQ(boxes.OnlyText(), "ArrayP Delete CL * ??");
    EXPECT_EQ(borrowed.Length(), 1);
}

TEST(ArrayP, MirrorFollowsThePointerTable) {
    VString** table = nullptr;
    ArrayP<VString> texts(&table, 1, 1, BlockArray::kOwnsObjects);
    // Ten texts outgrow the starting capacity of 1, so the table has to grow and the mirror must
    // be updated with it.
    for (int i = 0; i < 10; ++i)
        texts.AddText("x");
    EXPECT_EQ(static_cast<void*>(table), texts.Data());
    EXPECT_STREQ(*table[9], "x");
}

}  // namespace
