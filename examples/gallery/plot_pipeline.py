"""
Sparse codes in a Pipeline, with a grid search over the tolerance
=================================================================

The 8 x 8 digit images of scikit-learn are coded over the 2x redundant
separable DCT by :class:`pursuit2d.SeparableSparseCoder` (orthogonal matching
pursuit of every image, 256 codes per image), and a logistic regression
classifies the codes, each scaled by its largest magnitude.
:class:`~sklearn.model_selection.GridSearchCV` picks the coder's tolerance, a
bound on each image's squared residual norm, given as the noise level it
stands for by :func:`pursuit2d.noise_tolerance`.
"""
import matplotlib

matplotlib.use("Agg")  # a file, not a window, wherever the example runs
import matplotlib.pyplot as plt
import numpy as np
from sklearn.datasets import load_digits
from sklearn.linear_model import LogisticRegression
from sklearn.model_selection import GridSearchCV, train_test_split
from sklearn.pipeline import Pipeline
from sklearn.preprocessing import MaxAbsScaler

import pursuit2d

# %%
# The data: 1797 images of 8 x 8 grey levels 0 to 16, one flattened image
# (C order, as ``extract_patches_2d`` and ``load_digits`` give them) per row.
digits = load_digits()
X_train, X_test, y_train, y_test = train_test_split(digits.data, digits.target,
                                                    test_size=0.5, random_state=0)

# %%
# The pipeline and the grid: the tolerance of coding to a residual as large
# as noise of standard deviation ``sigma`` grey levels would leave.
pipeline = Pipeline([
    ("code", pursuit2d.SeparableSparseCoder(patch_shape=(8, 8), n_threads=1)),
    ("scale", MaxAbsScaler()),
    ("classify", LogisticRegression(max_iter=2000)),
])
sigmas = [0.5, 1.0, 2.0, 4.0, 8.0]
grid = GridSearchCV(pipeline, {"code__tol": [pursuit2d.noise_tolerance(s, (8, 8))
                                             for s in sigmas]}, cv=3)
grid.fit(X_train, y_train)
best_sigma = sigmas[grid.best_index_]
print(f"best noise level {best_sigma}: tol {grid.best_params_['code__tol']:.1f}, "
      f"cross-validated accuracy {grid.best_score_:.3f}, test accuracy "
      f"{grid.score(X_test, y_test):.3f}")

# %%
# Fewer atoms per image as the tolerance grows: the codes of the test images.
coder = grid.best_estimator_.named_steps["code"]
atoms = []
for sigma in sigmas:
    coder.set_params(tol=pursuit2d.noise_tolerance(sigma, (8, 8)))
    atoms.append(np.count_nonzero(coder.transform(X_test), axis=1).mean())
coder.set_params(tol=pursuit2d.noise_tolerance(best_sigma, (8, 8)))

figure, (left, right) = plt.subplots(1, 2, figsize=(9, 3.5))
left.plot(sigmas, grid.cv_results_["mean_test_score"], "o-")
left.set(xlabel="noise level sigma of the tolerance", ylabel="cross-validated accuracy",
         xscale="log")
right.plot(sigmas, atoms, "o-")
right.set(xlabel="noise level sigma of the tolerance", ylabel="atoms per image", xscale="log")
figure.tight_layout()
