#pragma once

// What screen readers call the controls that show no label of their own, on both systems. No
// window shows these texts.
inline constexpr char kResultBoxName[] = "Result";
inline constexpr char kProgressBarName[] = "Progress";
inline constexpr char kProgressMessageName[] = "Analysing the document";
