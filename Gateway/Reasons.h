// Every reason a plug-in or the Python module gives for refusing a call: the
// last part of the error identifier "<plug-in>:<reason>". One word per rule,
// the same in every plug-in and the module, so that code telling errors
// apart needs one list. The table of identifiers in docs/errors-and-warnings.md
// is checked against this list (python/tests/test_errors.py), so a reason is added here first.
#ifndef GATEWAY_REASONS_H
#define GATEWAY_REASONS_H

// Pairs the short word that ends an error identifier with a plain description of the broken rule.
// Nothing here runs: the constants are compile-time pairs of pointers to string literals, so they
// can be used from any translation unit and stay valid for the whole program. A check names one of
// them in its Wording, as the mask checks do, and RunGateway later joins the plug-in's name, a
// colon and the reason into the identifier. Changing a word therefore changes the identifier that
// calling code compares against.
struct Reason {
  const char* word;  // the identifier's last part
  const char* rule;  // what was broken, for the documentation
};

inline constexpr Reason kReasonNargin{"nargin", "wrong number of inputs"};
// BatchOutputCount refuses with this reason when a batch call asks for more than its three
// outputs.
inline constexpr Reason kReasonNargout{"nargout", "wrong number of outputs"};
// Mask inputs use this reason too, but they also accept full logical arrays, so a logical mask is
// not refused under it.
inline constexpr Reason kReasonInputType{
    "inputType", "an input that is not a real, full array of doubles (Python: of real numbers)"};
inline constexpr Reason kReasonNotMatrix{"notMatrix",
                                         "an array of more dimensions than the input may have"};
inline constexpr Reason kReasonEmptyInput{
    "emptyInput", "an empty image, index vector or set of training patches"};
inline constexpr Reason kReasonDictionaryLength{
    "dictionaryLength", "a dictionary whose atoms are not as long as the image's side (or empty)"};
inline constexpr Reason kReasonDictionarySize{
    "dictionarySize", "dictionaries of fewer than 2 atoms on both sides (Tarvex)"};
// ReadBlockMasks checks for this before it looks at the values, so a mask holding NaN is reported
// as notFinite and not as maskValues.
inline constexpr Reason kReasonNotFinite{
    "notFinite", "NaN or Inf in an image, a dictionary or a numeric argument"};
inline constexpr Reason kReasonNotScalar{"notScalar", "a matrix where one number is expected"};
inline constexpr Reason kReasonPerBlock{
    "perBlock", "a per-block argument that is neither one value nor one value per block"};
inline constexpr Reason kReasonNegative{
    "negative", "a negative tolerance, projection tolerance or step count"};
inline constexpr Reason kReasonBudget{
    "budget", "an atom budget below 0 or above the atoms the pursuit can reach"};
// The largest value that fits is 4294967295; 4294967296 is the first one refused.
inline constexpr Reason kReasonTooLarge{
    "tooLarge", "a step limit or thread count of 2^32 or more, which 32 bits cannot hold"};
inline constexpr Reason kReasonThreadCount{"threadCount",
                                           "a thread count that is not a positive integer"};
inline constexpr Reason kReasonNotVector{"notVector", "initial indices that are not a vector"};
inline constexpr Reason kReasonInitialIndices{
    "initialIndices", "initial indices given for one dictionary only"};
inline constexpr Reason kReasonIndexCount{
    "indexCount", "initial index vectors of different lengths, or longer than allowed"};
inline constexpr Reason kReasonIndexOutOfRange{"indexOutOfRange",
                                               "an initial index outside its dictionary"};
inline constexpr Reason kReasonDuplicate{
    "duplicate", "an initial atom given twice (Tarvex: or in the span of the ones before it)"};
inline constexpr Reason kReasonOverflow{
    "overflow",
    "an image whose squared norm, or its product with an atom's, overflows, or coefficients "
    "beyond the largest double (Tarvex); patches whose squared norms add up beyond the largest "
    "double (the learner)"};
// By this rule a column of norm 1.0000005 passes and one of norm 1.00001 is refused.
inline constexpr Reason kReasonNotUnitNorm{
    "notUnitNorm", "a dictionary column whose norm is not 1 within 1e-6 (Quenlo)"};
// For ten blocks of 8 by 8, MaskPerBlock accepts a mask of 8x8, shared by every block, or of
// 8x8x10, one per block. An 8x8x9 mask gets this reason.
inline constexpr Reason kReasonMaskSize{
    "maskSize", "a mask of neither the shape of the blocks nor that of one block"};
// Only masks of doubles can break this rule: ReadBlockMasks returns a logical mask before it
// reaches the test of the values.
inline constexpr Reason kReasonMaskValues{"maskValues", "a mask of values other than 0 and 1"};
inline constexpr Reason kReasonMaskWithInitial{"maskWithInitial",
                                               "Python: a mask given with initial atoms (omp)"};
inline constexpr Reason kReasonZeroAtom{"zeroAtom",
                                        "a dictionary atom of zero norm (the learner)"};
inline constexpr Reason kReasonIterationCount{
    "iterationCount", "an iteration count that is not a positive integer (the learner)"};
inline constexpr Reason kReasonBlockLayout{
    "blockLayout", "Python: blocks laid out (n_blocks, rows, cols) instead of (rows, cols, n_blocks)"};

#endif
