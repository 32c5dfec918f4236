<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutTab</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Virelon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virelon v. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virelon simulates the following features of real biological neuron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last updated: 2021-06-27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A description of the neuron model behind the receptive field and the PSTH is available at the address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Receptive field: not built yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field: no response, field radius %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field: %1 field to radius %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field: %1 centre to radius %2, %3 surround to radius %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus: not built yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus: disc of radius %1 at X offset %2, Y offset %3 over the receptive field%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus: grating of bars %1 pixels wide, turned by %2 degrees, over the receptive field%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH: not computed yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH: peak %1 at point %2; the stimulus is on until point %3, the run ends at point %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment: not run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment: average spike frequency for stimulus radii %1 to %2; highest %3 at radius %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; kept for comparison: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field: hidden until the reveal, field radius %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>a grating fills the field at every step: the disc models do not apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an inverted stimulus darkens a disc in a lit field: the disc models do not apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the curve does not determine it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the range ends before the last signal has arrived: the curve shows only the rising response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model matches the curve exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a residual is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value of the curve is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no finite best fit: centre and surround are not separable in this curve (the fit improves as ws approaches wc with Kc and Ks growing without bound)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no finite best fit: a Gaussian wider than the swept radii can show (its width and gain grow without bound)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the centre is narrower than one radius step, so its width is not determined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a response is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the curve is flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the curve never rises above the spontaneous activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the peak rate is not above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the curve does not fall after its peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a grating sweep varies the bar width, not a disc&apos;s diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a grating sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>difference of Gaussians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of Gaussians</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Preferred radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest-radius response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression index of rates floored at 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius at 95 % of peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summation field diameter (GSF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround suppression diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred bar width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar width at 95 % of peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference of Gaussians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R0 (held)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre extent 2wc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround extent 2ws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of Gaussians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better model (smaller AIC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on a bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;div&gt;Undefined: %1.&lt;/div&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;div&gt;Note: %1.&lt;/div&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no neuron parameters; nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2. Virelon starts with its default settings and leaves that file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExperimentTab</name>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The experiment radius by radius: stimulus radius and average spike frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis of the experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The analysis follows when the experiment has run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>PSTH points %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All parameters at their defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters changed from the defaults: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current run, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>averaging range of the experiment, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current run: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean spike frequency over </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spontaneous activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field (radius %1 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus over the receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peri-stimulus time histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable-radius experiment: mean spike frequency over %1 against the radius of a centred stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time (time units; one PSTH point every %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spike frequency (spikes per time unit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sweep has been run yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radius of the stimulus (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean spike frequency (spikes per time unit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 field pixels (the picture is %1 x %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON field: light raises the firing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF field: light lowers the firing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rim: the field ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brightened: under the stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field centre at pixel (250, 250); the soma lies %1 pixels beneath it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden by the lesson: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All other parameters at their defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field: hidden until the reveal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HiddenValues</name>
    <message>
        <source>hidden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptCurves</name>
    <message>
        <source>Kept %1 replaces kept %2, the oldest: %3 at most.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptOverlay</name>
    <message>
        <source>current run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Virelon lab report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, written by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* changed from its default, which follows in brackets. A sweep centres the stimulus and grows it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longest path from the field to the soma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longest delay of a signal to the soma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first signal of a covered point arrives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how long the stimulus stays on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal-on and signal-off phases together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last point of the signal-on phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of the computed points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment radii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stimulus radii the last sweep computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derived values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sweep has been run yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius in pixels; mean spike frequency in spikes per time unit over %1 to %2 (the grid&apos;s numbers).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH points %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept curve “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius in pixels; mean spike frequency in spikes per time unit, as the kept run recorded it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virelon lab report, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on a bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-summation analysis of the experiment&apos;s curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why a value is undefined or on a bound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes when Virelon is started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Color markings and their meanings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal ON (orange)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal OFF (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON field (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF field (orange)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of field (white)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonDialog</name>
    <message>
        <source>Inverted stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc or grating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown in the caption and above the instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the students do, one step a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson hides the field from view, not from a determined student: the file is plain text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the student may see and change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide the receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field picture shows an empty field of the right size, and the field&apos;s five parameters show no value and cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow the student to &amp;reveal the field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Reveal field&quot; then shows the true field under the student&apos;s marks, with a score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock these parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &amp;different neuron for each student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student types a seed, a whole number; the checked parameters are drawn from it within their ranges. The same seed gives the same neuron, so you can recreate any student&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check at least one parameter to draw, or uncheck &quot;A different neuron for each student&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than 10^15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These ranges allow 1 neuron on the sliders&apos; steps: every student gets the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These ranges allow %1 distinct neurons on the sliders&apos; steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few for a class of %1: the chance that no two students share a neuron is only %2 %. Widen the ranges or draw more parameters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonMode</name>
    <message>
        <source>Revealed: %1 of %2 marks right; the ON centre&apos;s radius is %3 pixels, your ON marks suggest %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: type a whole number from 0 to 4294967295.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks of your map have not been saved. Save them before the lesson closes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks: %1 (&quot;+&quot; ON, &quot;-&quot; OFF).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not revealed yet: the marks are shown over the empty field.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterRanges</name>
    <message>
        <source>{from} to {to}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{from} up to the point where the stimulus is switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radius of the receptive field in {unit}, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a result: the program finds it from the distance to the soma and parameters #1 and #2, so it cannot be typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per pixel of path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dendritic attenuation: how fast a signal fades on its way to the soma, {unit}, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger values make the outer parts of the field weaker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far beneath the centre of the field the soma lies, in {unit}, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals travel from every point of the field to the soma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels per time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{caption}: the speed of a signal on its way to the soma, in {unit}, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{caption}: the period of the signal, in {unit}, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radius of the stimulus disc in {unit}, {range}; for a grating, half the width of one bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the stimulus centre lies right (+) or left (-) of the field centre, in {unit}, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the stimulus centre lies above (+) or below (-) the field centre, in {unit}, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The angle of the grating&apos;s bars, in {unit}, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The {unit} the neuron fires without any stimulus, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is added to every point of the PSTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time between two points of the PSTH, in {unit}, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller values show the response in more detail but a shorter stretch of time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first PSTH point of the range the experiment averages, {range}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range is marked on the PSTH picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH point where the averaged range ends, {range}; this point itself is not included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 circular or 2 grating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 yes or 0 no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With parameter #2 it sets the size of the centre and of the surround ring of the opposite sign (an ON centre has an OFF ring, an OFF centre an ON ring).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed times period is the wavelength that shapes the centre and its surround ring of the opposite sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At no rotation the bars are vertical; a larger angle turns them anticlockwise, and a right angle makes them horizontal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbeCharts</name>
    <message>
        <source>spatial frequency (cycles per 100 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spontaneous activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crossings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x, y: pixels right and up from the centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean spike frequency (spikes per time unit)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbeExperimentsWindow</name>
    <message>
        <source>Profile, map and frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-D map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of bar widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save matrix CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lesson does not offer the automatic map before its field is revealed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-D response map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excitatory area: %1 square pixels; suppressive area: %2 square pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position along the line (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre width: %1 pixels; surround extent: %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak %1 at %2; trough %3 at %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossings of the spontaneous activity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar width (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial-frequency tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred spatial frequency: %1 cycles per 100 pixels (bar width %2); peak %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth at half height: %1 octaves; low-frequency attenuation: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spontaneous activity: %1 %2; %3 of %4 steps computed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PsthTab</name>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH point by point: time and spike frequency.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue to go on working, or end the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm replace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceptiveFieldTab</name>
    <message>
        <source>Receptive field</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpikesPicture</name>
    <message>
        <source>Raster: %1 trials, seed %2, refractory period %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time from the signal&apos;s onset [time units]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spikes per time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counted, bins of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rate, floored at 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StimulusTab</name>
    <message>
        <source>Stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Run experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep PSTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset neuron  settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset stimulus  settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Type a value and press Enter; the next experiment uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a value and press Enter to rebuild the receptive field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a value and press Enter to rebuild the stimulus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a value and press Enter to recompute the PSTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a value and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The edit takes no minus sign: set a negative value with the slider or by dragging the stimulus in the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The edit takes no minus sign: set a negative value with the slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the slider; the next experiment uses the new value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the slider; the receptive field is rebuilt when you let go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the slider to preview; the stimulus is rebuilt when you let go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the slider; the stimulus is rebuilt when you let go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the slider; the PSTH is recomputed when you let go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: load and save parameters, save pictures and data. Edit: copy them to the clipboard. Help: about the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each tab shows its own picture on the left. Ctrl+Tab moves to the next tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The neuron&apos;s receptive field: how the field is built from the dendrites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The light stimulus shown to the neuron: a disc or a grating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The peri-stimulus time histogram: the neuron&apos;s spikes per time unit while the stimulus is on and after it is switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the program and where it keeps its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kind of stimulus: a bright disc or a grating of bright bars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bright disc of the given size at the given offset from the field centre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel bright bars, each twice the stimulus size wide, turned by the rotation angle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap light and dark: everything but the disc or the bars is lit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the receptive field&apos;s parameters back to their start values and rebuild it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the stimulus parameters back to their start values and rebuild it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the spontaneous activity and the time scale back to their start values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the averaged range of PSTH points back to its start values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the experiment: a centred disc from radius 0 (a grating from 1) up to one pixel less than the field radius, one PSTH per radius.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the experiment after the radius being computed; the radii computed so far are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the running experiment has come.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the running experiment has come, as a share of the field radius.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The experiment averages the PSTH over the points from the first up to, but not including, the last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per PSTH point: the point number and the spikes per time unit at that point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per stimulus radius in pixels: the mean spikes per time unit over the chosen range of PSTH points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this curve to compare with the next runs (Ctrl+K): it is drawn in colour under the current one and listed in a column of its own. Up to eight; a ninth replaces the oldest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every kept curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this PSTH to compare with the next runs (Ctrl+K): it is drawn in colour over the bars and listed in a column of its own. Up to eight; a ninth replaces the oldest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every kept PSTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which kept PSTH a ninth one replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the colours in the pictures mean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus is drawn as a brightened area over the receptive field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the PSTH picture, the bar colour shows whether the stimulus is on. Silver lines mark the switch-off and the end of the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the receptive-field picture, the colour shows how light at a point acts on the neuron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bars: points while the stimulus is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bars: points after the stimulus is switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: light here raises the neuron&apos;s firing (ON field).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: light here lowers the neuron&apos;s firing (OFF field).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the rim where the receptive field ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus, brightened over the receptive field. Drag inside the disc to move it; drag near its edge to change its size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH: spikes per time unit against time. %1 bars while the stimulus is on, %2 after; silver lines mark the switch-off and the end of the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The experiment: the mean spikes per time unit against the radius of the centred stimulus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receptive field: %1 ON field, %2 OFF field, %3 rim. Light on %1 raises the firing, light on %2 lowers it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The experiment: a centred stimulus grows step by step, a disc by its radius or a grating by its half bar width, and the mean response is recorded for every step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarise the experiment&apos;s curve and every kept one: preferred radius, suppression indices, the sizes the papers report, and two fitted models, drawn over the picture in their own colours and dashes and named in the legend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferred radius is where the curve peaks. Suppression index: (peak - response at the largest radius) / (peak - spontaneous activity); the floored index takes the rates at no less than 0, as a real neuron&apos;s are, and lies in 0 to 1. Diameters are twice the radius. The difference of Gaussians R0 + Kc(1 - exp(-(r/wc)²)) - Ks(1 - exp(-(r/ws)²)) and the ratio R0 + Kc(1 - exp(-(r/wc)²)) / (1 + Ks(1 - exp(-(r/ws)²))) integrate a Gaussian centre and surround over the disc, with Kc, Ks &gt;= 0, ws &gt;= wc and R0 held at the spontaneous activity. A fit on a bound, or with no finite best point, says why and is not drawn. The ± values are standard errors scaled by the misfit: the model neuron has no noise, so they tell how sharply the curve pins a parameter, not how a repeated measurement would scatter. The smaller AIC names the better model.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>virelon::NumberEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>virelon::ParameterControl</name>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>virelon::SeedDialog</name>
    <message>
        <source>&amp;Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;name (optional):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>virelon::SpikesPage</name>
    <message>
        <source>Trials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many trials are drawn from the rate (1 to 500).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seed the trials are drawn from (0 to 4294967295): the same file, seed and settings give the same spikes in the window, in virelon-batch and on every machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New trials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws other trials: the next seed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refractory period [time units]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a spike the neuron cannot fire for this long (0: a Poisson process).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin width [time units]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width of the counted PSTH&apos;s bins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save spike &amp;times...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the Spikes tab&apos;s trials as CSV: one row per spike with its trial and time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;counted PSTH...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the PSTH counted from the Spikes tab&apos;s trials as CSV, bin by bin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save spi&amp;kes image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the Spikes tab&apos;s picture, the raster and the counted PSTH, as a PNG, JPEG or BMP file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save spikes fi&amp;gure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the raster and the counted PSTH as a figure for a report: SVG, PDF or PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy spikes image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the Spikes tab&apos;s picture on the clipboard as an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy spike times to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the Spikes tab&apos;s trials on the clipboard as CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike trains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the Spikes tab: trials drawn from the PSTH, their raster and counted PSTH, and their sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spikes in %2 trials, %3 per trial on average, seed %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH falls below zero at some points: the rate is floored at zero there, and the neuron does not fire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rate is the PSTH; where it were below zero, the neuron would not fire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a seed: a whole number from 0 to 4294967295.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a refractory period: a number of time units, 0 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no trials yet. Show the Spikes tab to draw them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike raster and counted PSTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 trials drawn from the PSTH as the rate (floored at zero), seed %2; %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>virelon::TVirelonMainForm</name>
    <message>
        <source>%1 slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: stimulus does not cover the receptive field of neuron.<byte value="xd"/>
Please create new stimulus which covers the receptive field of neuron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading... Virelon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virelon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no experiment data yet. Run the experiment first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load neuron parameters of “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presentation size of %1 % takes effect when Virelon is started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture to draw as a figure. Show one of the picture tabs first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load neuron parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save neuron parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save neuron receptive field image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save stimulus image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PSTH image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PSTH data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save experiment data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save e&amp;xperiment image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the experiment picture, the curve of the last sweep, as a PNG, JPEG or BMP file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;figure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the picture of the tab now shown as a figure for a report, with axis titles, units, a legend and the changed parameters: SVG, PDF or PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save lab &amp;report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes one PDF with the date, all parameters, the four pictures, the PSTH and experiment figures, the derived values and the experiment table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;lesson...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a lesson file: its neuron, with the parts the teacher hid or locked, and its instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close lesso&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the lesson and puts back the parameters the window had before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the ON and OFF marks of the receptive-field map, and the score after a reveal, as a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;veal field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the lesson&apos;s true receptive field under the marks, each drawn right or wrong, with a score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as lesson...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the neuron&apos;s parameters as a lesson file, with the title, instructions, hidden and locked parameters and a neuron of each student&apos;s own, as a small dialog sets them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy neuron receptive field image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy stimulus image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PSTH image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PSTH data to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy experiment data to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy experiment &amp;image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the experiment picture on the clipboard as an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run is not kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the experiment before opening a lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lesson gives each student a neuron of their own. Type your seed (a whole number from 0 to 4294967295):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Virelon lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the experiment before closing the lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The open lesson: its title and instructions, and the score once the field has been revealed. &quot;Close lesson&quot; in the File menu ends it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xperiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile, map and frequency...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
