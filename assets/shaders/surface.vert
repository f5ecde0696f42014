// All lighting is done here, per vertex: on a software rasteriser the pixels are what costs.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGlow;
layout(location = 5) in vec4 aSway;
layout(location = 6) in vec4 aWorldX;  // the rows of the instance's matrix
layout(location = 7) in vec4 aWorldY;
layout(location = 8) in vec4 aWorldZ;
layout(location = 9) in vec4 aTint;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientUp;
uniform vec3 uAmbientSide;
uniform vec3 uAmbientDown;
uniform vec3 uFogColor;
uniform vec4 uFogTerms;
uniform vec2 uHeightFog;  // where it begins, and its gain a metre down; 0 for none
uniform vec4 uFinish;   // gloss, rim, glow, desaturation
uniform vec3 uEffects;  // sway angle, sway scale, whether fogged

out vec4 vColor;  // premultiplied
#if SHADOW_TAPS > 0
uniform mat4 uSunViewProjection;
out vec3 vSunlight;
out vec3 vShadowPoint;
#endif
#if TEXTURED
uniform vec4 uTextureWindow;
out vec2 vUv;
#endif

void main() {
  vec4 local = vec4(aPosition + aSway.xyz * (uEffects.y * sin(uEffects.x + aSway.w)), 1.0);
  vec4 world = vec4(dot(aWorldX, local), dot(aWorldY, local), dot(aWorldZ, local), 1.0);
  gl_Position = uViewProjection * world;

  // Cofactors turn normals rightly under uneven scale.
  vec3 cofactorX = cross(aWorldY.xyz, aWorldZ.xyz);
  vec3 normal = vec3(dot(cofactorX, aNormal), dot(cross(aWorldZ.xyz, aWorldX.xyz), aNormal),
                     dot(cross(aWorldX.xyz, aWorldY.xyz), aNormal));
  normal *= sign(dot(cofactorX, aWorldX.xyz)) * inversesqrt(max(dot(normal, normal), 1e-30));

  vec4 paint = aColor * aTint;
  if (uHeightFog.y > 0.0) paint = mix(aColor, aTint, clamp((uHeightFog.x - local.y) * uHeightFog.y, 0.0, 1.0));
  vec3 albedo = mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.3, 0.59, 0.11))), uFinish.w);
  float depth = length(uEye - world.xyz);
  vec3 toEye = (uEye - world.xyz) / depth;
  float lit = 1.0 - max(aGlow, uFinish.z);

  float edge = 1.0 - abs(dot(normal, toEye));
  vec3 ambient = mix(uAmbientSide, normal.y > 0.0 ? uAmbientUp : uAmbientDown, abs(normal.y));
  vec3 shade = albedo * mix(vec3(1.0), ambient, lit) + (albedo + 0.4) * (lit * uFinish.y * edge * edge * edge);

  float shine = max(dot(normal, normalize(uToSun + toEye)), 0.0);
  shine *= shine;
  shine *= shine;
  shine *= shine;
  vec3 sunlight = uSunColor * lit * (albedo * max(dot(normal, uToSun), 0.0) + 2.0 * uFinish.x * shine * shine);

  float fog = dot(uFogTerms.xyz, vec3(depth, depth * depth, 1.0));
  fog = clamp(uFogTerms.w > 0.5 ? 1.0 - exp(-fog) : fog, 0.0, 1.0) * uEffects.z;
  vColor = vec4(mix(shade, uFogColor, fog), 1.0) * paint.a;
  sunlight *= (1.0 - fog) * paint.a;

#if SHADOW_TAPS > 0
  vSunlight = sunlight;
  vShadowPoint = (uSunViewProjection * (world + vec4(normal * 0.03, 0.0))).xyz * 0.5 + 0.5;
#else
  vColor.rgb += sunlight;
#endif
#if TEXTURED
  vUv = aUv * uTextureWindow.xy + uTextureWindow.zw;
#endif
}
