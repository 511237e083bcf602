#pragma once
// Every figure of a case is held in single precision between steps, while
// each step's own arithmetic runs in double; the order of a step's operations
// is part of its result. A percent is formed in one of two orders, and each
// caller keeps the order its figures have always had. The two orders part
// rarely (only where the exact percent of two single-precision figures lies
// halfway between two single-precision numbers), but then a settled target
// can move; tests/first_innings_test.cpp holds such a case.

// `part` as a percent of `whole`, the quotient formed first: part / whole * 100.
inline float percentQuotientFirst(double part, double whole)
{
    return static_cast<float>(part / whole * 100.0);
}

// `part` as a percent of `whole`, the product formed first: part * 100 / whole.
inline float percentProductFirst(double part, double whole)
{
    return static_cast<float>(part * 100.0 / whole);
}

// The sum, difference, product and quotient of two single-precision figures,
// formed in double and held in single precision.
inline float singleSum(double a, double b)
{
    return static_cast<float>(a + b);
}
inline float singleDifference(double a, double b)
{
    return static_cast<float>(a - b);
}
inline float singleProduct(double a, double b)
{
    return static_cast<float>(a * b);
}
inline float singleQuotient(double a, double b)
{
    return static_cast<float>(a / b);
}
// As singleQuotient, but 0 for a whole of 0: a share of nothing is nothing.
inline float singleQuotientOrZero(float part, float whole)
{
    return whole == 0.0f ? 0.0f : singleQuotient(part, whole);
}
