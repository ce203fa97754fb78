#pragma once
// Tells components whether what they carry is seen: each frame, whether or not it is drawn, the renderers
// at and below the owner of every component with the visibility hooks are tested against the main
// camera's view, and a change calls OnBecameVisible or OnBecameInvisible. Without a camera nothing is seen.
namespace stagor {

/// Installs the system once; the render module does it at registration.
void InstallVisibilitySystem();

}  // namespace stagor
