#pragma once
// Marks a scene field that should be set; it has no effect when running.
struct ExpectNotNullAttribute {};
