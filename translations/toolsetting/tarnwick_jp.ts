<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ToolSettingCyclePageFrame</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>マクロ呼び出し: 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>マクロ呼び出し: 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>'長さ補正番号' 欄に正しい値を入力してください</translation>
    </message>
</context>
<context>
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>半径 [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>コーナー半径 [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>摩耗許容値 L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>摩耗許容値 R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>折損許容値 L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>折損許容値 R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>温度補正 [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>半径校正の軸方向位置 [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>測定選択</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>長さ + 半径</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>測定を選択してください:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>初期測定</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>摩耗測定</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>折損検出</translation>
    </message>
</context>
<context>
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>半径 [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>コーナー半径 [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>摩耗許容値 L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>折損許容値 L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>温度補正 [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>測定選択</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - 工具: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>測定を選択してください:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>初期測定</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>摩耗測定</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>折損検出</translation>
    </message>
</context>
<context>
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>製品選択</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>製品を選択してください:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>製品</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>工具選択</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>ドリル</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>タップ</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>エンドミル</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>ボールエンドミル</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>ラジアスエンドミル</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>正面フライス 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>彫刻カッター</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TC 基準測定</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TC 比較測定</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>製品: %1</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>工具を選択してください:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>穴あけ工具</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>フライス工具</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>基準工具</translation>
    </message>
</context>
</TS>
