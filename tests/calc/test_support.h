#pragma once

#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <string>

// The separator the windows are written for; every test puts "." back after.
class DecimalComma : public ::testing::Test {
protected:
    void SetUp() override { calc::setDecimalSeparator(','); }
    void TearDown() override { calc::setDecimalSeparator('.'); }
};

template <typename Param>
class DecimalCommaWithParam : public DecimalComma, public ::testing::WithParamInterface<Param> {};

// Names a table row after its `name` field.
struct RowName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return info.param.name;
    }
};
