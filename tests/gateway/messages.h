// The plug-in's own argument errors, word for word, for the tests that
// expect them.
#ifndef QUORVSUM_TESTS_MESSAGES_H
#define QUORVSUM_TESTS_MESSAGES_H

inline const char outputs_message[] =
    "Two or one output argument required or none to just display";
inline const char usage_message[] =
    "Must be 2,3,4 or 5 argument. \n\t 1--> one ot the Quorvin array\n\t 2--> the other "
    "Quorvin array\n\t optional 3--> the numbers of the mantissa (degault is 22)\n\t optional "
    "4--> the number of the elemnets in the Quorvins. (default value is 5)\n\t optional 5--> "
    "display";
inline const char operand_message[] = "Input[0] must be a Quorvin format number";

#endif
