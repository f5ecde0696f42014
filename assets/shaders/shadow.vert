layout(location = 0) in vec3 aPosition;
layout(location = 6) in vec4 aWorldX;
layout(location = 7) in vec4 aWorldY;
layout(location = 8) in vec4 aWorldZ;

uniform mat4 uViewProjection;

void main() {
  vec4 local = vec4(aPosition, 1.0);
  gl_Position = uViewProjection * vec4(dot(aWorldX, local), dot(aWorldY, local), dot(aWorldZ, local), 1.0);
}
