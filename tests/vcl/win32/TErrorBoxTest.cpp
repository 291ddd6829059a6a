// The error box's tests.
