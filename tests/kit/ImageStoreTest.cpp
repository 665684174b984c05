#include <gtest/gtest.h>

#include <memory>

#include "kit/picture/ImageStore.h"
#include "support/HeapUse.h"

namespace {

std::unique_ptr<kit::Surface> picture(int w, int h) {
    auto s = std::make_unique<kit::Surface>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            s->row(y)[x] = static_cast<std::uint32_t>(y * 100 + x);
        }
    }
    return s;
}

TEST(ImageStore, CutsShareThePixelsAndKeyAndStopAtTheImageEdges) {
    kit::ImageStore store;
    auto pixels = picture(10, 8);
    const kit::Surface* surface = pixels.get();
    int image = store.add(std::move(pixels), 0x123456);
    struct Case {
        int x, y, w, h;
        int vx, vy, vw, vh;
    };
    const Case cases[] = {
        {2, 3, 4, 2, 2, 3, 4, 2},    // inside
        {8, 6, 5, 5, 8, 6, 2, 2},    // past the right and bottom edges
        {12, 0, 4, 4, 10, 0, 0, 4},  // wholly right of the image: empty
        {0, 0, 0, 0, 0, 0, 0, 0},    // empty rectangle
    };
    for (const Case& c : cases) {
        int cut = store.cut(c.x, c.y, c.w, c.h, image);
        ASSERT_GE(cut, 0);
        const kit::ImageView* view = store.find(cut);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->surface, surface) << "a cut copies no pixels";
        EXPECT_EQ(view->colourKey, 0x123456u);
        EXPECT_EQ(view->x, c.vx);
        EXPECT_EQ(view->y, c.vy);
        EXPECT_EQ(view->width, c.vw);
        EXPECT_EQ(view->height, c.vh);
        store.remove(cut);
    }
    // A cut of a cut is taken within the first cut.
    int outer = store.cut(4, 4, 4, 4, image);
    int inner = store.cut(1, 1, 10, 10, outer);
    const kit::ImageView* view = store.find(inner);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->x, 5);
    EXPECT_EQ(view->y, 5);
    EXPECT_EQ(view->width, 3);
    EXPECT_EQ(view->height, 3);
}

TEST(ImageStore, ReleasedHandlesStayInvalidAfterTheirSlotIsReused) {
    kit::ImageStore store;
    int image = store.add(picture(4, 4), 0);
    EXPECT_EQ(store.cut(0, 0, 1, 1, -1), -1);
    EXPECT_EQ(store.cut(0, 0, 1, 1, 12345), -1);
    int first = store.cut(0, 0, 2, 2, image);
    store.remove(first);
    EXPECT_EQ(store.find(first), nullptr);
    int second = store.cut(1, 1, 2, 2, image);
    EXPECT_NE(second, first);
    EXPECT_EQ(store.find(first), nullptr);
    EXPECT_NE(store.find(second), nullptr);
    store.remove(first);  // a stale handle releases nothing
    EXPECT_NE(store.find(second), nullptr);
    store.remove(-1);
    EXPECT_EQ(store.liveCount(), 2u);
}

// The pixels stay while any handle uses them, through cuts of cuts and
// handles made and released meanwhile (which must not take the released
// image's slot while its pixels are still in use), and go with the last one:
// the heap gets their bytes back then, not only when the store is cleared.
TEST(ImageStore, PixelsLiveAsLongAsTheLastHandleThatUsesThem) {
    constexpr int kSide = 512;
    constexpr long long kPixelBytes = 4LL * kSide * kSide;
    kit::ImageStore store;
    int image = store.add(picture(kSide, kSide), 0);
    int outer = store.cut(1, 1, 3, 3, image);
    int inner = store.cut(1, 1, 2, 2, outer);
    const long long held = static_cast<long long>(test::heapBytesInUse());
    auto freed = [held] { return held - static_cast<long long>(test::heapBytesInUse()); };
    store.remove(image);
    EXPECT_EQ(store.find(image), nullptr);
    store.remove(outer);
    for (int round = 0; round < 5; ++round) {
        int other = store.add(picture(2, 2), 0);
        store.remove(store.cut(0, 0, 1, 1, other));
        store.remove(other);
    }
    const kit::ImageView* view = store.find(inner);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->surface->at(2, 2), 202u);
    EXPECT_LT(freed(), kPixelBytes) << "a cut still uses the pixels";
    store.remove(inner);
    EXPECT_GE(freed(), kPixelBytes) << "the last handle gives the pixels back";
    EXPECT_EQ(store.liveCount(), 0u);
    // Every slot is free again: a new image and cut work as before.
    int again = store.add(picture(3, 3), 0);
    EXPECT_EQ(store.find(store.cut(1, 1, 1, 1, again))->surface->at(1, 1), 101u);
}

}  // namespace
