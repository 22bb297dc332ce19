<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>公差 [%1]: </translation>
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
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>ワーク座標系番号: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>拡張ワーク座標系番号: </translation>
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
