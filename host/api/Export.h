#pragma once

/// Marks what a host and its modules share across their boundary. Everything else is hidden.
#define QUELT_API __attribute__((visibility("default")))
