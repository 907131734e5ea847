#pragma once
// The rules page of the malls (static content of its template) and the points mall's record page,
// whose rows are copies of the first child of its "content" object, each with the texts time,
// amount, status and source.
#include <string_view>

#include "engine/Reflect.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyPointsMallRuleView : public ExtendsView {
    ENGINE_COMPONENT(ZyPointsMallRuleView, ExtendsView)
public:
    static constexpr std::string_view kCloseName = "close";
    ENGINE_FIELDS()
    void Start() override;
};

class ZyPointsMallRecordView : public ExtendsView {
    ENGINE_COMPONENT(ZyPointsMallRecordView, ExtendsView)
public:
    static constexpr std::string_view kCloseName = "close";
    static constexpr std::string_view kContentName = "content";
    static constexpr std::string_view kTimeName = "time";
    static constexpr std::string_view kAmountName = "amount";
    static constexpr std::string_view kStatusName = "status";
    static constexpr std::string_view kSourceName = "source";
    static constexpr std::string_view kAmountPrefix = "";
    ENGINE_FIELDS()
    void Start() override;
};
