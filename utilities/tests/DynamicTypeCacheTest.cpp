#include "utilities/DynamicTypeCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using NS_Utilities_vst_rack_qx::cachedDynamicCast;

namespace {

// Two unrelated interfaces and classes that combine them, one of them holding the base class
// twice (through Left and Right), so that the same class is reached at two places in one object.
struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Other {
    virtual ~Other() = default;
    int other = 0;
};
struct Left : Base {
    int left = 0;
};
struct Right : Base {
    int right = 0;
};
struct Both : Left, Right, Other {
    int both = 0;
};
struct OnlyOther : Other {
    int only = 0;
};
struct OtherFirst : Other, Left {
    int first = 0;
};

// Every cast the cache answers is the cast itself, asked twice (worked out, then remembered)
// and for a second object of the same class at another address, with the table the program
// uses and with a table of one place, where every question meets the one before.
template <typename To, typename From> void expectSameAsCast(From* from) {
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(cachedDynamicCast<To>(from), dynamic_cast<To*>(from)) << "ask " << time + 1;
        EXPECT_EQ((cachedDynamicCast<To, 1>(from)), dynamic_cast<To*>(from))
            << "ask " << time + 1 << " in one place";
    }
}

TEST(CachedDynamicCast, AnswersWhatTheCastAnswersForEveryClassAndPlaceInTheObject) {
    for (int copy = 0; copy < 2; ++copy) {
        auto both = std::make_unique<Both>();
        auto onlyOther = std::make_unique<OnlyOther>();
        auto otherFirst = std::make_unique<OtherFirst>();
        Base* fromLeft = static_cast<Left*>(both.get());
        Base* fromRight = static_cast<Right*>(both.get());
        ASSERT_NE(static_cast<void*>(fromLeft), static_cast<void*>(fromRight));
        // Down, across and to the other copy of the base: the answer depends on the place.
        expectSameAsCast<Both>(fromLeft);
        expectSameAsCast<Both>(fromRight);
        expectSameAsCast<Other>(fromLeft);
        expectSameAsCast<Other>(fromRight);
        expectSameAsCast<Right>(fromLeft);
        expectSameAsCast<Left>(fromRight);
        EXPECT_EQ(cachedDynamicCast<Right>(fromLeft), static_cast<Right*>(both.get()));
        EXPECT_EQ((cachedDynamicCast<Right, 1>(fromRight)), static_cast<Right*>(both.get()));
        EXPECT_EQ((cachedDynamicCast<Right, 1>(fromLeft)), static_cast<Right*>(both.get()));
        // A class that is not there gives null, also when another class had it.
        expectSameAsCast<Base>(static_cast<Other*>(onlyOther.get()));
        expectSameAsCast<Base>(static_cast<Other*>(otherFirst.get()));
        expectSameAsCast<Base>(static_cast<Other*>(both.get()));
        EXPECT_EQ(cachedDynamicCast<Base>(static_cast<Other*>(onlyOther.get())), nullptr);
        const Other* constant = otherFirst.get();
        EXPECT_EQ(cachedDynamicCast<const Left>(constant), dynamic_cast<const Left*>(constant));
    }
    EXPECT_EQ(cachedDynamicCast<Other>(static_cast<Base*>(nullptr)), nullptr);
}

// More classes than the table has places: those that meet in a place are worked out again.
template <int N> struct Numbered : Base, Other { int number = N; };
template <int N> std::unique_ptr<Base> makeNumbered() {
    return std::make_unique<Numbered<N>>();
}
template <int... N>
std::vector<std::unique_ptr<Base>> numberedObjects(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Base>> objects;
    for (auto make : {&makeNumbered<N>...})
        objects.push_back(make());
    return objects;
}

TEST(CachedDynamicCast, ClassesThatShareAPlaceInTheTableKeepTheirOwnAnswers) {
    const auto objects = numberedObjects(std::make_integer_sequence<int, 600>());
    std::vector<std::unique_ptr<Base>> plain;
    for (int i = 0; i < 100; ++i)
        plain.push_back(std::make_unique<Left>());
    for (int round = 0; round < 2; ++round) {
        for (const auto& object : objects)
            ASSERT_EQ(cachedDynamicCast<Other>(object.get()), dynamic_cast<Other*>(object.get()));
        for (const auto& object : plain)
            ASSERT_EQ(cachedDynamicCast<Other>(object.get()), nullptr);
    }
}

// While a class is built or destroyed, it is what its constructor or destructor makes it.
struct Seen {
    bool otherWhileBuilt = true;
    bool otherWhileDestroyed = true;
};
struct Watched : Base {
    explicit Watched(Seen& s) : seen(s) { seen.otherWhileBuilt = cachedDynamicCast<Other>(this); }
    ~Watched() override { seen.otherWhileDestroyed = cachedDynamicCast<Other>(this); }
    Seen& seen;
};
struct WatchedWithOther : Watched, Other {
    using Watched::Watched;
};

TEST(CachedDynamicCast, FollowsTheClassWhileAnObjectIsBuiltAndDestroyed) {
    Seen seen;
    {
        WatchedWithOther object(seen);
        // The same question as the constructor's, of the whole object.
        EXPECT_EQ(cachedDynamicCast<Other>(static_cast<Watched*>(&object)),
                  static_cast<Other*>(&object));
    }
    EXPECT_FALSE(seen.otherWhileBuilt);
    EXPECT_FALSE(seen.otherWhileDestroyed);
}

} // namespace
