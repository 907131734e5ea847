#pragma once
// The tabs of the malls.
enum class PointsMallEnum { None = 0, Money = 1, GiftCard = 2, Goods = 3 };
