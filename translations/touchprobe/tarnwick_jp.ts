<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>絶対</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>相対</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>寸法指定: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>保護移動</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>部品の有無の確認</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>補助機能</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>補助機能を選択してください</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>X 軸と Y 軸の校正</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Z 軸の校正</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>スピンドルプローブの校正</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>校正を選択してください</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>%1マクロ呼び出し
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>測定の</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>ワーク原点の</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>結果:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>このタスクにはマクロ呼び出しがありません。</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>補助機能の入力</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>データを入力してください:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>有効なワーク座標系での目標位置: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>有効なワーク座標系での移動距離: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>開始位置へ戻る</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>目標位置で停止</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>部品がある場合、プローブは常に開始位置へ戻ります。</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>X、YまたはZを入力してください</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>校正の入力</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>データを入力してください:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>校正リングの μ 精度の直径 [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>プローブボールから校正面までの距離 [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>ワーク測定の入力</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>測定: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>接触位置 [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>測定距離 [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> 拡張測定機能</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>許容値 [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>スタイラス安全距離 [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>補正する工具の工具番号: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>ワーク原点の入力</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>ワーク原点: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>できません!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>測定距離 [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>接触位置 [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> 拡張測定機能</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>スタイラス安全距離 [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>測定選択</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>ワーク原点</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>タスク: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>測定を選択してください:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測定</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>補助</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>タスク選択</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>スピンドルプローブの校正</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>補助機能の選択</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>単一点</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>2 軸のコーナー</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>3 軸のコーナー</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>内径</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>内径 3 測定点</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>障害物のある内径</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>外径</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>外径 3 測定点</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>内幅</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>障害物のある内幅</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>外幅</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>タスク選択</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>タスクを選択してください</translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>ワーク座標系番号: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>拡張ワーク座標系番号: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>データを入力してください:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>穴の直径 [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>軸の直径 [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>内幅 [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>外幅 [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>目標位置 [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>中心点の目標位置: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>目標位置 %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>測定方向: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>測定位置 Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>移動距離 Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>プロービング角度 [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>スタイラス安全距離 [%1]: </translation>
    </message>
</context>
</TS>
