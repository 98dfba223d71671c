#pragma once

namespace ov::data {

// The lowest and highest enumerator of an enumeration, declared beside it, so readers look a name up over
// every value without writing the range themselves. The values between may have gaps.
template <typename E> struct EnumRange;

} // namespace ov::data
