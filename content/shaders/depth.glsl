// Draws shadow casters.
#ifdef VERTEX
uniform mat4 uLightProjection;

void main() { gl_Position = uLightProjection * vec4(WorldPosition(WorldRows()), 1.0); }
#else
void main() {}
#endif
