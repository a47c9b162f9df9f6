#pragma once
// The one place that includes the OpenGL ES 3.0 API: the desktop build and a phone build
// draw with the same calls.
//
// The API's functions are not linked. Linked, libGLESv2 and libEGL (with libGLdispatch under
// them) would be mapped and relocated at every start, while a headless run that draws
// nothing (the bot, most tests) never calls them. Instead each function the game calls is a
// pointer of the same name in namespace engine, set when the first context is made
// (openGles, gles_library.h), so call sites read as plain OpenGL ES. Until then the pointers
// are null: drawing needs a context, and each context is made after openGles has said yes.

#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

// Every OpenGL ES function the game calls, with the type of its pointer.
#define RAMPAGE_GLES_FUNCTIONS(F)                                \
  F(glActiveTexture, PFNGLACTIVETEXTUREPROC)                     \
  F(glAttachShader, PFNGLATTACHSHADERPROC)                       \
  F(glBindBuffer, PFNGLBINDBUFFERPROC)                           \
  F(glBindFramebuffer, PFNGLBINDFRAMEBUFFERPROC)                 \
  F(glBindRenderbuffer, PFNGLBINDRENDERBUFFERPROC)               \
  F(glBindTexture, PFNGLBINDTEXTUREPROC)                         \
  F(glBindVertexArray, PFNGLBINDVERTEXARRAYPROC)                 \
  F(glBlendFunc, PFNGLBLENDFUNCPROC)                             \
  F(glBlendFuncSeparate, PFNGLBLENDFUNCSEPARATEPROC)             \
  F(glBlitFramebuffer, PFNGLBLITFRAMEBUFFERPROC)                 \
  F(glBufferData, PFNGLBUFFERDATAPROC)                           \
  F(glClear, PFNGLCLEARPROC)                                     \
  F(glClearColor, PFNGLCLEARCOLORPROC)                           \
  F(glClearDepthf, PFNGLCLEARDEPTHFPROC)                         \
  F(glCompileShader, PFNGLCOMPILESHADERPROC)                     \
  F(glCreateProgram, PFNGLCREATEPROGRAMPROC)                     \
  F(glCreateShader, PFNGLCREATESHADERPROC)                       \
  F(glCullFace, PFNGLCULLFACEPROC)                               \
  F(glDeleteBuffers, PFNGLDELETEBUFFERSPROC)                     \
  F(glDeleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC)           \
  F(glDeleteProgram, PFNGLDELETEPROGRAMPROC)                     \
  F(glDeleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC)         \
  F(glDeleteShader, PFNGLDELETESHADERPROC)                       \
  F(glDeleteTextures, PFNGLDELETETEXTURESPROC)                   \
  F(glDeleteVertexArrays, PFNGLDELETEVERTEXARRAYSPROC)           \
  F(glDepthFunc, PFNGLDEPTHFUNCPROC)                             \
  F(glDepthMask, PFNGLDEPTHMASKPROC)                             \
  F(glDisable, PFNGLDISABLEPROC)                                 \
  F(glDrawArrays, PFNGLDRAWARRAYSPROC)                           \
  F(glDrawBuffers, PFNGLDRAWBUFFERSPROC)                         \
  F(glDrawElements, PFNGLDRAWELEMENTSPROC)                       \
  F(glEnable, PFNGLENABLEPROC)                                   \
  F(glEnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC) \
  F(glFinish, PFNGLFINISHPROC)                                   \
  F(glFramebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC) \
  F(glFramebufferTexture2D, PFNGLFRAMEBUFFERTEXTURE2DPROC)       \
  F(glFrontFace, PFNGLFRONTFACEPROC)                             \
  F(glGenBuffers, PFNGLGENBUFFERSPROC)                           \
  F(glGenFramebuffers, PFNGLGENFRAMEBUFFERSPROC)                 \
  F(glGenRenderbuffers, PFNGLGENRENDERBUFFERSPROC)               \
  F(glGenTextures, PFNGLGENTEXTURESPROC)                         \
  F(glGenVertexArrays, PFNGLGENVERTEXARRAYSPROC)                 \
  F(glGenerateMipmap, PFNGLGENERATEMIPMAPPROC)                   \
  F(glGetIntegerv, PFNGLGETINTEGERVPROC)                         \
  F(glGetProgramInfoLog, PFNGLGETPROGRAMINFOLOGPROC)             \
  F(glGetProgramiv, PFNGLGETPROGRAMIVPROC)                       \
  F(glGetShaderInfoLog, PFNGLGETSHADERINFOLOGPROC)               \
  F(glGetShaderiv, PFNGLGETSHADERIVPROC)                         \
  F(glGetString, PFNGLGETSTRINGPROC)                             \
  F(glGetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC)           \
  F(glLinkProgram, PFNGLLINKPROGRAMPROC)                         \
  F(glPixelStorei, PFNGLPIXELSTOREIPROC)                         \
  F(glReadBuffer, PFNGLREADBUFFERPROC)                           \
  F(glReadPixels, PFNGLREADPIXELSPROC)                           \
  F(glRenderbufferStorage, PFNGLRENDERBUFFERSTORAGEPROC)         \
  F(glScissor, PFNGLSCISSORPROC)                                 \
  F(glShaderSource, PFNGLSHADERSOURCEPROC)                       \
  F(glTexImage2D, PFNGLTEXIMAGE2DPROC)                           \
  F(glTexParameteri, PFNGLTEXPARAMETERIPROC)                     \
  F(glUniform1f, PFNGLUNIFORM1FPROC)                             \
  F(glUniform1i, PFNGLUNIFORM1IPROC)                             \
  F(glUniform2fv, PFNGLUNIFORM2FVPROC)                           \
  F(glUniform3fv, PFNGLUNIFORM3FVPROC)                           \
  F(glUniform4fv, PFNGLUNIFORM4FVPROC)                           \
  F(glUniformMatrix3fv, PFNGLUNIFORMMATRIX3FVPROC)               \
  F(glUniformMatrix4fv, PFNGLUNIFORMMATRIX4FVPROC)               \
  F(glUseProgram, PFNGLUSEPROGRAMPROC)                           \
  F(glVertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC)         \
  F(glViewport, PFNGLVIEWPORTPROC)

namespace engine {

#define RAMPAGE_GLES_POINTER(name, type) inline type name = nullptr;
RAMPAGE_GLES_FUNCTIONS(RAMPAGE_GLES_POINTER)
#undef RAMPAGE_GLES_POINTER

}  // namespace engine
