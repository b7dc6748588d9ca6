// case_names.h — names for the cases of a table-driven test, from the cases' own `name`.
#pragma once

#include <cctype>
#include <string>

namespace star::test {

// For INSTANTIATE_TEST_SUITE_P: a case's `name` with every character a test name may not hold
// made '_' ("a '>' inside a value" → "a_____inside_a_value").
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    }
};

}  // namespace star::test
