/*
 * Hands the command line to RunGame, whose result becomes the exit status.
 */
#include "app/game_app.h"

int main(int argc, char** argv) { return stagor::RunGame(argc, argv); }
