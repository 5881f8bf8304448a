#pragma once

namespace ruleforge {

// The outcome of a rule condition in three-valued logic: a comparison with an
// empty (Null) value is unknown; "and" is false when either side is false,
// "or" is true when either side is true, otherwise an unknown side makes the
// whole unknown. A rule fires only when its condition is true.
class Truth {
public:
    constexpr Truth(bool value)
        : m_state(value ? State::True : State::False)
    {
    }
    static constexpr Truth unknown() { return Truth(State::Unknown); }

    constexpr bool isTrue() const { return m_state == State::True; }
    constexpr bool isFalse() const { return m_state == State::False; }
    constexpr bool isUnknown() const { return m_state == State::Unknown; }

    friend constexpr Truth operator&&(Truth a, Truth b)
    {
        if (a.isFalse() || b.isFalse())
            return false;
        if (a.isTrue() && b.isTrue())
            return true;
        return unknown();
    }
    friend constexpr Truth operator||(Truth a, Truth b)
    {
        if (a.isTrue() || b.isTrue())
            return true;
        if (a.isFalse() && b.isFalse())
            return false;
        return unknown();
    }
    friend constexpr Truth operator!(Truth a)
    {
        if (a.isUnknown())
            return a;
        return !a.isTrue();
    }
    friend constexpr bool operator==(Truth a, Truth b) { return a.m_state == b.m_state; }

private:
    enum class State { False, Unknown, True };
    constexpr explicit Truth(State state)
        : m_state(state)
    {
    }
    State m_state;
};

} // namespace ruleforge
