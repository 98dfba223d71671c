/*
 * These tests check when two delegates count as equal and what a call does once its receiver is
 * gone. A delegate is either bound to a receiver and method or made from a function object, and it
 * does not keep a receiver alive. Receivers are tracked in two ways: through the Receiver base
 * class or through a shared pointer. Tests destroy the receiver after binding, then ask IsAlive
 * and make the call.
 */
#include "common/event/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::common {
namespace {

class Listener : public Receiver {
public:
    void OnValue(int value) { values.push_back(value); }
    // Stores the negated value, so a call to the wrong method would show in the list.
    void OnOther(int value) { values.push_back(-value); }
    void OnConst(int value) const { lastConst = value; }
    int Twice(int value) { return value * 2; }

    std::vector<int> values;
    // Mutable so that the const method can record its call.
    mutable int lastConst = 0;
};

// Does not derive from Receiver, so its lifetime can be followed only through the shared pointer
// it is bound with.
class SharedListener {
public:
    void OnValue(int value) { last = value; }
    int last = 0;
};

TEST(DelegateTest, IdentityFollowsReceiverAndMethodOrFunctionObjectCopies) {
    Listener a;
    Listener b;
    auto lambda = Action<int>::From([](int) {});
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is the point
    const Action<int> lambdaCopy = lambda;

    struct Case {
        const char* name;
        Action<int> left;
        Action<int> right;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same receiver and method", Action<int>::Bind(&a, &Listener::OnValue),
         Action<int>::Bind(&a, &Listener::OnValue), true},
        {"const method", Action<int>::Bind(&a, &Listener::OnConst), Action<int>::Bind(&a, &Listener::OnConst),
         true},
        {"other receiver", Action<int>::Bind(&a, &Listener::OnValue),
         Action<int>::Bind(&b, &Listener::OnValue), false},
        {"other method", Action<int>::Bind(&a, &Listener::OnValue), Action<int>::Bind(&a, &Listener::OnOther),
         false},
        {"copies of one lambda", lambda, lambdaCopy, true},
        {"two equal-looking lambdas", Action<int>::From([](int) {}), Action<int>::From([](int) {}), false},
        {"bound against lambda", Action<int>::Bind(&a, &Listener::OnValue), lambda, false},
        {"two empty delegates", Action<int>{}, Action<int>{}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.right, c.equal);
        // Equality has to hold in both directions.
        EXPECT_EQ(c.right == c.left, c.equal);
        // Equal delegates must have equal hashes to work as keys. Unequal ones may collide, so
        // their hashes are not compared.
        if (c.equal) {
            EXPECT_EQ(std::hash<Action<int>>{}(c.left), std::hash<Action<int>>{}(c.right));
        }
    }
}

TEST(DelegateTest, BoundDelegateCallsTheMemberOfItsReceiver) {
    Listener listener;
    Action<int>::Bind(&listener, &Listener::OnValue)(7);
    Action<int>::Bind(&listener, &Listener::OnConst)(9);
    EXPECT_EQ(listener.values, std::vector<int>{7});
    EXPECT_EQ(listener.lastConst, 9);
}

TEST(DelegateTest, NonVoidDelegateReturnsTheResult) {
    Listener listener;
    EXPECT_EQ((Func<int, int>::Bind(&listener, &Listener::Twice)(21)), 42);
    EXPECT_EQ((Func<int, int>::From([](int v) { return v + 1; })(1)), 2);
}

TEST(DelegateTest, DelegateOfADestroyedReceiverIsNotCalled) {
    auto listener = std::make_unique<Listener>();
    auto bound = Action<int>::Bind(listener.get(), &Listener::OnValue);
    int ownedCalls = 0;
    // The lambda itself does not use the listener; passing the listener as owner ties the
    // delegate's life to it. After the reset the lambda could still run, yet it must not be
    // called.
    auto owned = Action<int>::From(*listener, [&ownedCalls](int) { ++ownedCalls; });
    auto twice = Func<int, int>::Bind(listener.get(), &Listener::Twice);
    EXPECT_TRUE(bound.IsAlive());

    listener.reset();

    EXPECT_FALSE(bound.IsAlive());
    EXPECT_FALSE(owned.IsAlive());
    EXPECT_NO_THROW(bound(1));
    owned(1);
    EXPECT_EQ(ownedCalls, 0);
    // A void call can simply be skipped, but this one owes its caller an int and has none to give,
    // so it throws.
    EXPECT_THROW(twice(1), std::bad_function_call);
}

TEST(DelegateTest, SharedReceiverIsHeldWeakly) {
    auto listener = std::make_shared<SharedListener>();
    auto bound = Action<int>::Bind(listener, &SharedListener::OnValue);
    bound(5);
    EXPECT_EQ(listener->last, 5);
    EXPECT_EQ(bound, Action<int>::Bind(listener, &SharedListener::OnValue));

    // This drops the last owner. If the delegate held a strong reference, the listener would live
    // on and IsAlive would stay true.
    listener.reset();
    EXPECT_FALSE(bound.IsAlive());
    EXPECT_NO_THROW(bound(6));
}

TEST(DelegateTest, CopiedReceiverHasItsOwnLifetime) {
    auto original = std::make_unique<Listener>();
    // The copy and the moved object must not take over the life tracking of the original, or both
    // delegates would report dead once it is destroyed.
    Listener copy = *original;
    Listener moved = std::move(*original);
    auto onCopy = Action<int>::Bind(&copy, &Listener::OnValue);
    auto onMoved = Action<int>::Bind(&moved, &Listener::OnValue);

    original.reset();

    EXPECT_TRUE(onCopy.IsAlive());
    EXPECT_TRUE(onMoved.IsAlive());
}

TEST(DelegateTest, InvalidConstructionIsRejected) {
    Listener* missing = nullptr;
    std::shared_ptr<SharedListener> missingShared;
    std::function<void(int)> emptyFunction;
    // A null receiver or an empty function is refused when the delegate is made. A default
    // delegate may exist, as the last line shows, and throws only when called.
    EXPECT_THROW(Action<int>::Bind(missing, &Listener::OnValue), std::invalid_argument);
    EXPECT_THROW(Action<int>::Bind(missingShared, &SharedListener::OnValue), std::invalid_argument);
    EXPECT_THROW(Action<int>::From(emptyFunction), std::invalid_argument);
    EXPECT_THROW(Action<int>{}(1), std::bad_function_call);
}

TEST(DelegateTest, HandlerMayTakeTheArgumentByConstReference) {
    struct Named : Receiver {
        void OnName(const std::string& name) { last = name; }
        std::string last;
    } named;
    // The delegate's parameter type is a plain string while the method takes a const reference, so
    // Bind has to accept methods whose parameter differs in form.
    Action<std::string>::Bind(&named, &Named::OnName)("berry");
    EXPECT_EQ(named.last, "berry");
}

} // namespace
} // namespace ov::common
