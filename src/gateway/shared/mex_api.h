// The calls the plug-in makes into the host's matrix (mx) and MEX (mex)
// interfaces, in the classic interface where sizes and dimension counts are
// 32-bit ints. Which link name a call resolves to is chosen here, from the
// build switches of build/variants.cmake, and nowhere else.
#ifndef QUORVSUM_MEX_API_H
#define QUORVSUM_MEX_API_H

#if !defined(QV_NAMES_700) || !defined(QV_SCALAR_OLD_NAME)
#error "build switches missing: configure through build/variants.cmake"
#endif

#if defined(QV_HOST_SDK_MEX_H) && QV_HOST_SDK_MEX_H

// Octave (or any host with its own SDK): its header declares the same calls.
#include <mex.h>

#else

#include <stddef.h>

#ifdef __cplusplus
#include <cstdbool>
extern "C" {
#endif

typedef struct mx_array mxArray;
typedef int mwSize;
typedef int mwIndex;
// A character of a char array: a UTF-16 code unit.
typedef char16_t mxChar;
typedef enum { mxREAL = 0, mxCOMPLEX = 1 } mxComplexity;

// A logical array's element: one byte, 0 or 1.
typedef bool mxLogical;

#if QV_NAMES_700
#define mxCreateDoubleMatrix mxCreateDoubleMatrix_700
#define mxGetNumberOfDimensions mxGetNumberOfDimensions_700
#define mxCreateLogicalArray mxCreateLogicalArray_700
#define mxGetDimensions mxGetDimensions_700
#endif
#if QV_SCALAR_OLD_NAME
#define mxCreateDoubleScalar mxCreateScalarDouble
#endif

void *mxCalloc(size_t n, size_t size);
void mxFree(void *ptr);
double *mxGetPr(const mxArray *array);
size_t mxGetM(const mxArray *array);
size_t mxGetN(const mxArray *array);
mwSize mxGetNumberOfDimensions(const mxArray *array);
bool mxIsDouble(const mxArray *array);
bool mxIsComplex(const mxArray *array);
// Only to refuse sparse operands and settings, whose data is not one dense
// run of doubles.
bool mxIsSparse(const mxArray *array);
mxArray *mxCreateDoubleMatrix(mwSize m, mwSize n, mxComplexity flag);
void mxSetPr(mxArray *array, double *data);
mxArray *mxCreateDoubleScalar(double value);
// Text in and out, for the decimal conversions: the string is a block of
// the call, released with mxFree.
bool mxIsChar(const mxArray *array);
char *mxArrayToString(const mxArray *array);
// The characters of a char array, in storage order (null for another class).
mxChar *mxGetChars(const mxArray *array);
mxArray *mxCreateString(const char *text);
// Cell arrays, for many numbers a call: the decimal conversions read texts
// from one and write texts into one. Of the calls that take sizes or
// indexes, the build switches rename only mxCreateDoubleMatrix,
// mxGetNumberOfDimensions, mxGetDimensions and mxCreateLogicalArray
// (build/variants.txt);
// these keep their one name in every build.
bool mxIsCell(const mxArray *array);
mxArray *mxGetCell(const mxArray *array, mwIndex index);
mxArray *mxCreateCellMatrix(mwSize m, mwSize n);
void mxSetCell(mxArray *array, mwIndex index, mxArray *value);
// For the number type's kernel: an array's mxGetNumberOfDimensions sizes,
// and logical arrays (one of ndim dimensions, and its elements in storage
// order) for its comparisons.
const mwSize *mxGetDimensions(const mxArray *array);
mxArray *mxCreateLogicalArray(mwSize ndim, const mwSize *dims);
mxLogical *mxGetLogicals(const mxArray *array);

int mexPrintf(const char *format, ...);
void mexErrMsgTxt(const char *message);

#ifdef __cplusplus
}
#endif

#endif

#ifdef __cplusplus
#define QV_EXTERN_C extern "C"
#else
#define QV_EXTERN_C
#endif

#if defined(_WIN32)
#define QV_EXPORT __declspec(dllexport)
#else
#define QV_EXPORT __attribute__((visibility("default")))
#endif

QV_EXTERN_C QV_EXPORT void mexFunction(int nlhs, mxArray *plhs[], int nrhs,
                                       const mxArray *prhs[]);

#endif
