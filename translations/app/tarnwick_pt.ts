<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ApplicationUI</name>
    <message>
        <source>Drill</source>
        <translation>Broca</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>Broca escalonada</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Fresa de topo</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Fresa esférica</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Fresa tórica</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Fresa de facear 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Fresa de gravação</translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation>KQ (Tipo 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (Tipo 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (Tipo 2)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Medição de referência TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Medição de comparação TC</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Medição inicial</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Medição inicial L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Medição inicial R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Medição inicial L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Medição de desgaste</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Medição de desgaste L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Medição de desgaste R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Medição de desgaste L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Deteção de quebra</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Deteção de quebra L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Deteção de quebra L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>Ponto único</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Canto em 2 eixos</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Canto em 3 eixos</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Diâmetro interior</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Diâmetro interior 3 pontos de medição</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Diâmetro interior com obstáculo</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Diâmetro exterior</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Diâmetro exterior 3 pontos de medição</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>Largura interior </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Largura interior com obstáculo</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Largura exterior</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Calibração nos eixos X e Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Calibração no eixo Z</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Movimento protegido</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Verificação da presença de componentes</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Valor de calibração eixo X</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Valor de calibração eixo Y</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Excentricidade eixo X</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Excentricidade eixo Y</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Valor de calibração eixo Z</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>Posição X da aresta no WCS ativo</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>Posição X do ponto central no WCS ativo</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Posição Y da aresta no WCS ativo</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>Posição Y do ponto central no WCS ativo</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Posição Z da aresta no WCS ativo</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>Posição Z do ponto central no WCS ativo</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Desvio da posição transferida ou do valor nominal (parâmetro I) em X</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Desvio da posição transferida ou do valor nominal (parâmetro J) em Y</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Desvio da posição transferida ou do valor nominal (parâmetro K) em Z</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>Diâmetro do furo</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>Diâmetro do veio</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Largura interior</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Desvio da largura nominal</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Desvio do diâmetro nominal</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Componente presente</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Componente ausente</translation>
    </message>
</context>
</TS>
