#pragma once

// Shows the About window, creating it first if there is none; returns at once.
void OuvrirAPropos();
