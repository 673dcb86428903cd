% quorvmath's function name of the quorvin x and whole numbers k (a
% double array; +-Inf and NaN taken too), elementwise with implicit
% expansion; usage names the call in the refusal.
function r = whole_math(name, x, k, usage)
  if ~isa(x, 'quorvin') || ~is_real_double(k) || any(k(:) ~= fix(k(:)) & ~isnan(k(:)))
    error('quorvin:operand', 'quorvin: %s takes a quorvin and whole numbers as a real full double array', ...
          usage);
  end
  [s, L, dx] = unpack(x.d);
  [ix, ik, dims] = expansion(dx, size(k));
  if ~isempty(ix)
    s = s(ix, :);
    k = k(ik);
  elseif prod(dx) == 1 && numel(k) ~= 1  % quorvmath repeats K, not X
    s = repmat(s, numel(k), 1);
  end
  r = x;
  r.d = pack(quorvmath(name, s, k, L, size(s, 2), 'column'), L, dims);
end
