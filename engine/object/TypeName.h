#pragma once

/// Put first inside a component or settings asset class body: gives it its type name (leaves access public).
#define SILK_TYPE(Type)                                                                                               \
public:                                                                                                                \
    static constexpr const char* TYPE_NAME = #Type;                                                                    \
    const char* TypeName() const override { return TYPE_NAME; }
