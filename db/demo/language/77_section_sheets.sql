-- Demo archive: labels of the sections' data sheets in the printed offer (two-phase and
-- electric coils, mixing boxes, multizone, silencer, heat recovery, UV tunnel). Demo data.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169400, 'Refrigerante: temperatura di evaporazione / condensazione (°C)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169401, 'Surriscaldamento, sottoraffreddamento (K)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169402, 'Perdita di carico refrigerante (kPa), volume interno (l)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169403, 'Temperatura di condensazione (°C), pressione (bar)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169404, 'Attacchi ingresso / uscita');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169405, 'Aria: temperatura in ingresso / uscita (°C)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169406, 'Potenza (kW), gradini');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169407, 'Alimentazione elettrica');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169408, 'Batteria caldo / freddo: ranghi');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169409, 'Setti: numero, spessore (mm), passaggio (mm)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169410, 'Dimensioni setti (lunghezza x spessore)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169411, 'Attenuazione 63-500 Hz (dB)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169412, 'Attenuazione 1000-8000 Hz (dB)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169413, 'Portata aria esterna / espulsa (m³/h)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169414, 'Recuperatore scelto');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169415, 'Efficienza di recupero (%, EN 308)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169416, 'Perdita di carico mandata / espulsione (Pa)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169417, 'Lampade UV: numero, modello');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169418, 'Dimensioni lampada (mm)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169419, 'Protezione, alimentazione');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169420, 'Batteria caldo / freddo: potenza (kW)');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169400, 'Refrigerant: evaporating / condensing temperature (°C)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169401, 'Superheat, subcooling (K)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169402, 'Refrigerant pressure drop (kPa), internal volume (l)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169403, 'Condensing temperature (°C), pressure (bar)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169404, 'Connections in / out');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169405, 'Air: inlet / outlet temperature (°C)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169406, 'Power (kW), stages');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169407, 'Power supply');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169408, 'Hot / cold deck coil: rows');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169409, 'Baffles: count, thickness (mm), air passage (mm)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169410, 'Baffle size (length x thickness)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169411, 'Attenuation 63-500 Hz (dB)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169412, 'Attenuation 1000-8000 Hz (dB)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169413, 'Outdoor / exhaust air flow (m³/h)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169414, 'Chosen heat exchanger');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169415, 'Heat-recovery efficiency (%, EN 308)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169416, 'Pressure drop supply / exhaust side (Pa)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169417, 'UV lamps: count, model');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169418, 'Lamp size (mm)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169419, 'Protection, power supply');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169420, 'Hot / cold deck coil: capacity (kW)');
