function r = pown(x, k)
  r = whole_math('pown', x, k, 'pown(x, k)');
end
