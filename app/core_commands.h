#pragma once
#include <string>

namespace stagor {

/// wait, mark, move, call, screenshot and dump.
void RegisterCoreCommands();
/// key, mouse and drag: input made through the window's event path.
void RegisterInputCommands();
/// click.
void RegisterUiCommands();
/// mixer: a mixer group's level in decibels.
void RegisterAudioCommands();
/// A script's number; throws std::invalid_argument naming the word.
float ScriptNumber(const std::string& word);

}  // namespace stagor
