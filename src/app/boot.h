#pragma once

/// Fills the running engine's empty object tree with the game.
void boot();

/// Makes every view, and every behaviour that a resource names, known by its class name.
void registerClasses();
