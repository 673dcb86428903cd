## -*- texinfo -*-
## @deftypefn  {} {@var{R} =} quorvmath (@var{F}, @var{X}, @var{mant_length}, @var{elem_count})
## The elementary function named @var{F} of each number of @var{X}, correctly rounded.
## @end deftypefn
