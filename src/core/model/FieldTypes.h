#pragma once

// Stored field types that are treated apart from plain text.
constexpr int kUrlField = 2;
constexpr int kAccountNumberField = 3;
constexpr int kPasswordField = 4;
constexpr int kDateField = 6;
