#pragma once

/**
 * Gives plain widgets the role they play for screen readers: a label that reports a run's state is a
 * status bar, a bar that tells of refused files is an alert. Qt names every label "text" and every
 * frame "filler", which assistive technology reads once and never again.
 */
namespace AccessibleRoles {
    /** The dynamic property that holds a widget's role, a QAccessible::Role as int. */
    constexpr const char* roleProperty = "accessibleRoleOverride";

    /** Installs the accessibility factory that reads roleProperty; safe to call more than once. */
    void install();
} // namespace AccessibleRoles
