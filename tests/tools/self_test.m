% self_test  Runs the %!test blocks and the %!demo blocks of function NAME.
%
%   ok = self_test(name)
%
%   The tests as test(NAME) runs them, then every demo in a function of its
%   own, as demo(NAME) runs them, except that a demo that fails fails here
%   (demo only prints that it failed). True when every test passed, there
%   was at least one test, and every demo ran.

function ok = self_test (name)
  [nPassed, nTests] = test (name, 'quiet');
  printf ('%d of %d Octave tests of %s passed\n', nPassed, nTests, name);
  ok = nTests > 0 && nPassed == nTests;
  [code, starts] = test (name, 'grabdemo');
  for k = 1:numel (starts) - 1
    try
      run_demo (code(starts(k):starts(k+1)-1));
      printf ('demo %d of %s ran\n', k, name);
    catch err
      printf ('demo %d of %s failed: %s\n', k, name, err.message);
      ok = false;
    end_try_catch
  end
end

% A demo runs in a workspace of its own, as demo() runs it.
function run_demo (block)
  eval (['function __self_test_demo__ ()' "\n" block "\nendfunction"]);
  __self_test_demo__ ();
end
