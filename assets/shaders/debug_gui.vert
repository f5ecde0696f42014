layout(location = 0) in vec2 aPixel;  // from the top left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4((aPixel / uScreenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
